#pragma once

#include "core/FontDescription.h"
#include "core/Namespaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tallivant::platform {

enum class ControlKind {
    PushButton,
    GroupBox,
    StaticText,
    Picture,
    Edit,
    DropDownList,
    ReportList,
    DatePicker,
};

// Style flags of a control; which apply depends on the kind.
namespace ControlFlag {
enum : std::uint32_t {
    TabStop = 1u << 0,
    Group = 1u << 1,
    Disabled = 1u << 2,
    Hidden = 1u << 3,
    Border = 1u << 4,
    // push button
    DefaultButton = 1u << 5,
    Bitmap = 1u << 6,
    // static text
    AlignCenter = 1u << 7,
    AlignRight = 1u << 8,
    CenterVertically = 1u << 9,
    Notify = 1u << 10,
    NoWordWrap = 1u << 11,
    Sunken = 1u << 12,
    // edit
    ReadOnly = 1u << 13,
    AutoHScroll = 1u << 14,
    DigitsOnly = 1u << 15,
    MultiLine = 1u << 16,
    WantReturn = 1u << 17,
    VScroll = 1u << 18,
    AutoVScroll = 1u << 19,
    // report list
    ShowSelectionAlways = 1u << 20,
    SingleSelection = 1u << 21,
    // drop-down list
    Sort = 1u << 22,
    // edit text alignment
    EditCenter = 1u << 23,
    EditRight = 1u << 24,
    // extended window edges (any kind): a dialog's raised frame, a sunken client edge
    ModalFrame = 1u << 25,
    ClientEdge = 1u << 26,
    // date picker: the calendar drops down aligned to the control's right edge
    DropDownRight = 1u << 27,
};
} // namespace ControlFlag

// One control of a dialog template: position and size in dialog units.
struct ControlTemplate {
    ControlKind kind = ControlKind::StaticText;
    int id = -1;
    std::u16string text;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::uint32_t flags = 0;
    // A picture's resource name (static picture or bitmap button), if any.
    std::u16string picture;
};

enum class DialogStyle {
    ChildPage, // a page of the host: no caption, fills the host's client area
    Popup,     // a modal pop-up with a caption
};

// A dialog as data. Controls are listed in tab order.
struct DialogTemplate {
    int id = 0;
    int cx = 0;
    int cy = 0;
    std::u16string caption;
    DialogStyle style = DialogStyle::ChildPage;
    int fontPoints = 8;
    std::u16string fontFace = u"MS Shell Dlg";
    std::vector<ControlTemplate> controls;

    const ControlTemplate* find(int controlId) const;
};

} // namespace tallivant::platform
