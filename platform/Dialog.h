#pragma once

#include "core/Namespaces.h"
#include "platform/CommandTable.h"
#include "platform/DialogAccessibility.h"
#include "platform/Notification.h"
#include "platform/logic/DialogTemplate.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QDialog;
class QKeyEvent;

namespace tallivant::platform {

class ModalWindow;

// A window built from a dialog template: its controls are created in template
// (tab) order at their dialog-unit positions, and what they report arrives as
// commands (control id, notification) bound to handlers in a command table.
// Enter on a focused push button presses it; Enter elsewhere and Escape inside
// the dialog arrive as the IDOK and IDCANCEL commands.
class Dialog : public QWidget {
    Q_OBJECT
public:
    explicit Dialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~Dialog() override;

    // Creates the controls and runs OnInitDialog once; later calls do nothing.
    void Create();

    QWidget* item(int id) const;
    template <class T> T* itemAs(int id) const { return qobject_cast<T*>(item(id)); }

    // The text a control shows: a multi-line box's line breaks as "\r\n", a
    // drop-down list's selected item, a group box's title.
    std::u16string itemText(int id) const;
    void setItemText(int id, std::u16string_view text);
    void setItemFont(int id, const QFont& font);

    // Drop-down lists: items appended in order, the selected index (-1: none).
    void addListItems(int id, std::span<const std::u16string_view> items);
    int listSelection(int id) const;
    void setListSelection(int id, int index);

    // Inputs are named by their labels as a reader of the dialog finds them (by
    // place, then by tab order); where that does not fit, a page names the
    // control here.
    void setItemAccessibleName(int id, std::u16string_view name);
    void setItemAccessibleDescription(int id, std::u16string_view description);

    // The notice a digits-only box shows at itself when it refuses a character
    // that is not a digit; without one it refuses silently.
    void setRefusalNotice(int id, std::u16string_view notice);
    // The notice a box that does not scroll shows at itself when it refuses
    // a key or a paste because the text would not fit; without one it refuses
    // silently.
    void setFullNotice(int id, std::u16string_view notice);

    // Runs the dialog (a pop-up template) modally over the parent's window until
    // EndDialog; returns the value given to EndDialog. Closing the window, or a
    // scripted run that ends nothing, gives IDCANCEL.
    int DoModal(QWidget* parent);
    void EndDialog(int result);
    // The window DoModal runs the dialog in, not yet shown: fixed at the
    // template's size, or, for a dialog that grows, as large as the user last
    // made it in this run and no larger than the screen; a dialog larger than
    // a small screen scrolls when the window is made smaller than it, and
    // brings what takes the focus into view.
    std::unique_ptr<ModalWindow> frameModal(QWidget* parent);

    // Tests: with a script installed, DoModal creates the dialog and hands it to
    // the script instead of showing it; the script types into its controls and
    // sends it commands as a user would.
    using ModalScript = std::function<void(Dialog&)>;
    static void setModalScript(ModalScript script);
    static void clearModalScript();

    // Delivers a command as if the control had reported it.
    void sendCommand(int id, Notification code, int argument = 0);

    // How a control follows a resizable window's size, as bits: moving with
    // its right or bottom edge, or growing with it.
    enum Follow : unsigned { MoveRight = 1, MoveDown = 2, GrowRight = 4, GrowDown = 8 };
    // The share of the window's growth by which each edge of a control moves:
    // 0 keeps the edge in place, 1 moves it with the window's right or bottom
    // edge; controls side by side split the growth between them.
    struct Edges {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };
    // Lets the window grow beyond the template's size (never shrink below
    // it); each control given follows it as said, the others stay in place.
    void setResizable(std::vector<std::pair<QWidget*, unsigned>> followers);
    void setResizable(std::vector<std::pair<QWidget*, Edges>> followers);

    // For a dialog whose controls a Qt layout places: its window may grow, and
    // shrink to what the layout still fits, the dialog filling it.
    void setLaidOut() { laidOut_ = true; }

    // Letters typed while a button has the focus go into this empty text box
    // instead of being lost: an entry dialog opens on its OK button, and a
    // name typed at once would otherwise vanish and its first space press OK.
    void setTypingGoesTo(int id) { typingTarget_ = id; }

    // Gives the focus to the control that last had it, else the first tab stop.
    void focusFirstOrLast();
    // Selects the whole text of an edit box and gives it the focus.
    void SelectAllAndFocus(int id);

protected:
    virtual void OnInitDialog() {}
    // A pop-up's OK and Cancel commands, bound before OnInitDialog runs (which
    // may bind others); by default they end the dialog with IDOK or IDCANCEL.
    virtual void OnOK();
    virtual void OnCancel();

    using Handler = CommandTable::Handler;
    void on(int id, Notification code, Handler handler);
    template <class Page> void on(int id, Notification code, void (Page::*member)()) {
        Page* page = static_cast<Page*>(this);
        on(id, code, [page, member](int) { (page->*member)(); });
    }
    template <class Page> void on(int id, Notification code, void (Page::*member)(int)) {
        Page* page = static_cast<Page*>(this);
        on(id, code, [page, member](int argument) { (page->*member)(argument); });
    }

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handOnTyping(QObject* watched, const QKeyEvent& key);

    struct Follower {
        QWidget* widget = nullptr;
        Edges edges;
        QRect base;
    };

    DialogTemplate template_;
    std::vector<Follower> followers_;
    QSize baseSize_;
    bool resizable_ = false;
    bool laidOut_ = false;
    // Shown inside a scrolling modal frame.
    bool framed_ = false;
    bool created_ = false;
    std::map<int, QWidget*> items_;
    // Every control in template order, also those without an id.
    std::vector<QWidget*> controls_;
    DialogAccessibility accessibility_;
    CommandTable commands_;
    QDialog* modalWindow_ = nullptr;
    int endResult_ = 0;
    bool ended_ = false;
    std::optional<int> typingTarget_;
};

} // namespace tallivant::platform
