#include "platform/logic/InputLabels.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tallivant::platform {

namespace {
// Dialog units. A label sits at most this far left of its input...
constexpr int kMaxGapLeft = 24;
// ...or this far above it, and is then at most one line high.
constexpr int kMaxGapAbove = 10;
constexpr int kMaxLineHeight = 14;
// A drop-down list's template height includes its opened list; the box itself
// is one line.
constexpr int kDropDownBoxHeight = 14;

bool canLabel(const ControlTemplate& control) {
    // A link is a command of its own, not a caption.
    return control.kind == ControlKind::StaticText && !control.text.empty() &&
           (control.flags & (ControlFlag::Hidden | ControlFlag::Notify)) == 0;
}

int height(const ControlTemplate& control) {
    return control.kind == ControlKind::DropDownList ? std::min(control.cy, kDropDownBoxHeight)
                                                     : control.cy;
}

// Twice the vertical middle, to stay in whole numbers.
int middle2(const ControlTemplate& control) {
    return 2 * control.y + height(control);
}

bool sameLine(const ControlTemplate& label, const ControlTemplate& input) {
    const int labelMiddle2 = middle2(label);
    const int inputMiddle2 = middle2(input);
    return (labelMiddle2 >= 2 * input.y && labelMiddle2 <= 2 * (input.y + height(input))) ||
           (inputMiddle2 >= 2 * label.y && inputMiddle2 <= 2 * (label.y + label.cy));
}

// How far the label is from the input in the given placement, or -1 when it
// is not placed that way.
int distanceLeft(const ControlTemplate& label, const ControlTemplate& input) {
    const int gap = input.x - (label.x + label.cx);
    if (gap < -2 || gap > kMaxGapLeft || !sameLine(label, input)) {
        return -1;
    }
    // Nearest first; among equals the one whose middle is closest.
    return std::max(gap, 0) * 1000 + std::abs(middle2(label) - middle2(input));
}

int distanceAbove(const ControlTemplate& label, const ControlTemplate& input) {
    const int gap = input.y - (label.y + label.cy);
    const bool overlaps = label.x < input.x + input.cx && input.x < label.x + label.cx;
    if (gap < -1 || gap > kMaxGapAbove || label.cy > kMaxLineHeight || !overlaps) {
        return -1;
    }
    return std::max(gap, 0) * 1000 + std::abs(label.x - input.x);
}

bool contains(const ControlTemplate& box, const ControlTemplate& control) {
    const int x2 = 2 * control.x + control.cx;
    const int y2 = middle2(control);
    return x2 > 2 * box.x && x2 < 2 * (box.x + box.cx) && y2 > 2 * box.y &&
           y2 < 2 * (box.y + box.cy);
}
} // namespace

bool TakesInput(const ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::Edit:
    case ControlKind::DropDownList:
    case ControlKind::ReportList:
    case ControlKind::DatePicker:
        return true;
    default:
        return false;
    }
}

std::vector<InputLabel> FindInputLabels(const std::vector<ControlTemplate>& controls) {
    const int count = static_cast<int>(controls.size());
    std::vector<InputLabel> labels(controls.size());
    std::vector<bool> taken(controls.size(), false);
    auto at = [&controls](int i) -> const ControlTemplate& {
        return controls[static_cast<std::size_t>(i)];
    };

    // Placed labels first, left of the input before above it, so that a text
    // beside one input is not taken by another below it.
    for (auto distance : {&distanceLeft, &distanceAbove}) {
        for (int input = 0; input < count; ++input) {
            InputLabel& found = labels[static_cast<std::size_t>(input)];
            if (!TakesInput(at(input)) || found.label >= 0) {
                continue;
            }
            int best = std::numeric_limits<int>::max();
            for (int label = 0; label < count; ++label) {
                if (!canLabel(at(label)) || taken[static_cast<std::size_t>(label)]) {
                    continue;
                }
                const int d = distance(at(label), at(input));
                if (d >= 0 && d < best) {
                    best = d;
                    found.label = label;
                }
            }
            if (found.label >= 0) {
                taken[static_cast<std::size_t>(found.label)] = true;
            }
        }
    }

    int lastText = -1;
    for (int i = 0; i < count; ++i) {
        if (canLabel(at(i))) {
            lastText = i;
            continue;
        }
        InputLabel& found = labels[static_cast<std::size_t>(i)];
        if (!TakesInput(at(i))) {
            continue;
        }
        if (found.label < 0 && lastText >= 0 && !taken[static_cast<std::size_t>(lastText)]) {
            found.label = lastText;
            taken[static_cast<std::size_t>(lastText)] = true;
        }
        // The innermost titled box around the input.
        for (int box = 0; box < count; ++box) {
            const ControlTemplate& group = at(box);
            if (group.kind != ControlKind::GroupBox || group.text.empty() ||
                !contains(group, at(i))) {
                continue;
            }
            if (found.group < 0 || contains(at(found.group), group)) {
                found.group = box;
            }
        }
    }
    return labels;
}

} // namespace tallivant::platform
