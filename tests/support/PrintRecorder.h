#pragma once

#include "core/Namespaces.h"
#include "core/PrintDevice.h"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tallivant::test_support {

enum class PrintCallKind {
    StartDoc,
    StartPage,
    EndPage,
    EndDoc,
    SelectFont,
    TextOut,
    MoveTo,
    LineTo,
    TextWidth
};

// One call as the device received it. Which fields matter depends on the kind:
// text for StartDoc (the document name), TextOut and TextWidth; x and y for the
// drawing calls; font for SelectFont (the font selected) and for TextOut and
// TextWidth (the font current at the time); page is the number of pages started
// so far.
struct PrintCall {
    PrintCallKind kind;
    int x = 0;
    int y = 0;
    std::u16string text{};
    FontDescription font{};
    int page = 0;
    bool failed = false;

    friend bool operator==(const PrintCall&, const PrintCall&) = default;
};

// A print device that prints nothing: it keeps every call in order and can be
// told to fail chosen calls, for tests of the print procedure and the layouts.
class PrintRecorder : public PrintDevice {
public:
    using WidthFunction = std::function<int(std::u16string_view, const FontDescription&)>;

    // The device's own font before anything is selected.
    static FontDescription initialFont();

    // Without a width function every character is half its cell height wide.
    PrintRecorder();
    explicit PrintRecorder(WidthFunction width);

    // The n-th call of this kind (counting from 0) fails; without n, every one.
    void failCall(PrintCallKind kind);
    void failCall(PrintCallKind kind, int occurrence);

    bool StartDoc(const std::u16string& documentName) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    FontDescription SelectFont(const FontDescription& font) override;
    bool TextOut(int x, int y, std::u16string_view text) override;
    bool MoveTo(int x, int y) override;
    bool LineTo(int x, int y) override;
    int TextWidth(std::u16string_view text) override;

    const std::vector<PrintCall>& calls() const { return calls_; }
    // Only the calls of one kind, in order.
    std::vector<PrintCall> callsOf(PrintCallKind kind) const;
    const FontDescription& currentFont() const { return font_; }

private:
    // Records the call and says whether it is one of those told to fail.
    bool record(PrintCall call);

    WidthFunction width_;
    FontDescription font_;
    int pages_ = 0;
    std::vector<PrintCall> calls_;
    std::set<PrintCallKind> failAlways_;
    std::set<std::pair<PrintCallKind, int>> failOnce_;
};

} // namespace tallivant::test_support
