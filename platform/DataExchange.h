#pragma once

#include "core/Namespaces.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tallivant::platform {

class Dialog;

// Reads values out of a dialog's boxes: a box whose text cannot be read shows
// the standard message in the standard box, gets the focus with its whole text
// selected, and stops the exchange there: every later read does nothing and
// reports failure.
class DataExchange {
public:
    explicit DataExchange(Dialog& dialog);

    bool readFloat(int id, float& value);
    bool readInt(int id, std::int32_t& value);
    bool readUnsigned(int id, std::uint32_t& value);
    bool readText(int id, std::u16string& value);
    // Reads each box as a number and drops the values: only the check counts.
    bool readFloats(std::span<const int> ids);

    bool ok() const { return ok_; }

private:
    template <class T>
    bool read(int id, T& value, bool (*scan)(std::u16string_view, T&),
              const std::u16string& failure);

    Dialog& dialog_;
    bool ok_ = true;
};

} // namespace tallivant::platform
