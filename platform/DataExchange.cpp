/*
 * Reads typed values from a Dialog's items through one shared ok_ flag. Each read checks the flag,
 * fetches the item's text and scans it. The first failure clears the flag, shows its message and
 * selects the box. Every later read then returns false without touching its value.
 */
#include "platform/DataExchange.h"

#include "core/NumberScan.h"
#include "platform/Dialog.h"
#include "platform/MessageBoxes.h"

namespace tallivant::platform {

DataExchange::DataExchange(Dialog& dialog) : dialog_(dialog) {}

template <class T>
bool DataExchange::read(int id, T& value, bool (*scan)(std::u16string_view, T&),
                        const std::u16string& failure) {
    if (!ok_) {
        return false;
    }
    if (scan(dialog_.itemText(id), value)) {
        return true;
    }
    ok_ = false;
    MessageBoxes::framework(&dialog_, failure);
    dialog_.SelectAllAndFocus(id);
    return false;
}

bool DataExchange::readFloat(int id, float& value) {
    return read(id, value, &ScanFloat, kEnterNumberMessage);
}

bool DataExchange::readInt(int id, std::int32_t& value) {
    return read(id, value, &ScanInt, kEnterIntegerMessage);
}

bool DataExchange::readUnsigned(int id, std::uint32_t& value) {
    return read(id, value, &ScanUnsigned, kEnterPositiveIntegerMessage);
}

bool DataExchange::readFloats(std::span<const int> ids) {
    float value = 0;
    for (int id : ids) {
        // Keeps looping after a failure, but each later readFloat returns at once, so only the
        // first bad box is reported.
        readFloat(id, value);
    }
    return ok_;
}

bool DataExchange::readText(int id, std::u16string& value) {
    if (!ok_) {
        return false;
    }
    value = dialog_.itemText(id);
    return true;
}

} // namespace tallivant::platform
