/*
 * Builds the ControlTemplate rows of a dialog template. Each public builder fixes the control kind
 * and sends id, text, flags and picture through one private helper, which spreads a Box into the
 * template's x, y, cx and cy. Builders without an id argument use kNoId. Inputs, pictures and
 * picture buttons get empty text.
 */
#include "platform/logic/ControlRows.h"

#include <utility>

namespace tallivant::platform {

namespace Rows {
namespace {
// Initializes the aggregate in ControlTemplate's field order (kind, id, text, x, y, cx, cy, flags,
// picture), so reordering those fields would silently change what every row means. The picture is
// empty unless a caller passes one.
ControlTemplate Make(ControlKind kind, int id, std::u16string text, Box box, std::uint32_t flags,
                     std::u16string picture = {}) {
    return ControlTemplate{kind,   id,    std::move(text),   box.x, box.y, box.cx,
                           box.cy, flags, std::move(picture)};
}
} // namespace

ControlTemplate Button(int id, std::u16string text, Box box, std::uint32_t flags) {
    return Make(ControlKind::PushButton, id, std::move(text), box, flags);
}

// Adds ControlFlag::Bitmap to whatever flags the caller gives, so a picture button keeps that flag
// even when flags are passed explicitly.
ControlTemplate PictureButton(int id, std::u16string picture, Box box, std::uint32_t flags) {
    return Make(ControlKind::PushButton, id, u"", box, flags | ControlFlag::Bitmap,
                std::move(picture));
}

ControlTemplate Group(std::u16string text, Box box, std::uint32_t flags) {
    return Make(ControlKind::GroupBox, kNoId, std::move(text), box, flags);
}

ControlTemplate Group(int id, std::u16string text, Box box, std::uint32_t flags) {
    return Make(ControlKind::GroupBox, id, std::move(text), box, flags);
}

ControlTemplate Label(std::u16string text, Box box, std::uint32_t flags) {
    return Make(ControlKind::StaticText, kNoId, std::move(text), box, flags);
}

ControlTemplate Text(int id, std::u16string text, Box box, std::uint32_t flags) {
    return Make(ControlKind::StaticText, id, std::move(text), box, flags);
}

// Here the id comes after the box and defaults to kNoId, unlike the other builders that take an
// id.
ControlTemplate Picture(std::u16string picture, Box box, int id, std::uint32_t flags) {
    return Make(ControlKind::Picture, id, u"", box, flags, std::move(picture));
}

ControlTemplate Edit(int id, Box box, std::uint32_t flags) {
    return Make(ControlKind::Edit, id, u"", box, flags);
}

ControlTemplate DropDown(int id, Box box, std::uint32_t flags) {
    return Make(ControlKind::DropDownList, id, u"", box, flags);
}

ControlTemplate Report(int id, Box box, std::uint32_t flags) {
    return Make(ControlKind::ReportList, id, u"", box, flags);
}

ControlTemplate DatePicker(int id, Box box, std::uint32_t flags) {
    return Make(ControlKind::DatePicker, id, u"", box, flags);
}

} // namespace Rows

} // namespace tallivant::platform
