#pragma once

#include "core/Namespaces.h"
#include "platform/logic/DialogTemplate.h"

#include <cstdint>
#include <string>

namespace tallivant::platform {

// Named builders for the rows of a dialog template, so that a template reads as
// a table: what the control is, its id, its text, then its place and flags.
//   Button(DebtCalcId::Compute, u"Compute", {150, 190, 60, 20})
//   Label(u"Months Left", {10, 130, 60, 12}, CenterVertically)
namespace Rows {

// A control's place and size in dialog units.
struct Box {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

// Ids of controls that nothing refers to.
inline constexpr int kNoId = -1;

ControlTemplate Button(int id, std::u16string text, Box box,
                       std::uint32_t flags = ControlFlag::TabStop);
// A push button that shows a picture instead of a text.
ControlTemplate PictureButton(int id, std::u16string picture, Box box,
                              std::uint32_t flags = ControlFlag::TabStop);
ControlTemplate Group(std::u16string text, Box box, std::uint32_t flags = 0);
// A group box the dialog reaches by its id.
ControlTemplate Group(int id, std::u16string text, Box box, std::uint32_t flags = 0);
// A static text nothing refers to.
ControlTemplate Label(std::u16string text, Box box, std::uint32_t flags = 0);
// A static text the page reads or writes.
ControlTemplate Text(int id, std::u16string text, Box box, std::uint32_t flags = 0);
ControlTemplate Picture(std::u16string picture, Box box, int id = kNoId, std::uint32_t flags = 0);
ControlTemplate Edit(int id, Box box, std::uint32_t flags);
ControlTemplate DropDown(int id, Box box, std::uint32_t flags);
ControlTemplate Report(int id, Box box, std::uint32_t flags);
ControlTemplate DatePicker(int id, Box box, std::uint32_t flags);

} // namespace Rows

} // namespace tallivant::platform
