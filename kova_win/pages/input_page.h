#pragma once
// An input page of the main window: one tabbed control of the array tab_gm, holding the page's
// fields on its sub-tabs, with the page's show procedure (DesignData → controls) and store procedure
// (controls → DesignData).
//
// How a page plugs in:
//  - each page is one class in its own file of this folder, derived from InputPage; the main window
//    creates all seven (tab_gm(0) to tab_gm(6)) and runs the page switch, the sub-tab click and the
//    all-pages sequences;
//  - the page builds its controls in its constructor on the widgets of sub_tab(k), places them with
//    SetTwips (kova_win/forms/controls.h) and connects their handlers through that header's rules
//    (OnClick, OnChange, focus_handlers());
//  - the page's show and store procedures keep their design names (ShowDesignConditionsPage, ...)
//    and are also reached through ShowPage/StorePage; they never fail and ask nothing;
//  - a text field with a pattern gets select-on-focus and reformat-on-leaving from NumberField;
//  - everything outside the page (design, boxes, status bar, section view, the other pages) is
//    reached through host().

#include <QStringList>
#include <QTabWidget>

#include "kova_win/forms/controls.h"
#include "kova_win/pages/page_host.h"

class QLineEdit;

namespace kova {

class InputPage : public QTabWidget {
    Q_OBJECT
  public:
    InputPage(PageHost& host, int index, const QStringList& sub_tabs, QWidget* parent);

    int index() const { return index_; }
    // The widget of sub-tab k, which holds its controls.
    QWidget* sub_tab(int k) const { return widget(k); }

    // The page's show and store procedures. Pages 1 and 5 are in neither all-pages sequence.
    virtual void ShowPage() {}
    virtual void StorePage() {}
    // The page's part of the sub-tab click, after the framework's (Form1.tab_gm_Click).
    virtual void SubTabClick(int /*tab*/) {}

    FocusHandlers& focus_handlers() { return *focus_; }

  protected:
    PageHost& host() { return host_; }
    DesignData& design() { return host_.design(); }

    // A text field with a pattern: the whole text selected on focus, the number written back through
    // the pattern on leaving, or refused (RefuseFieldValue) with a box; with a hint, the hint in status
    // panel 1 while the field has the focus. Further handlers of the field run after these, unless the
    // number was refused.
    void NumberField(QLineEdit* box, const char* pattern, const QString& hint = QString(),
                     std::function<void()> got_focus = {}, std::function<void()> lost_focus = {});
    // NumberField with a pattern, on a field of that shape (SetNumberShape): with a typing limit, at most
    // that many characters typed, as the page's form limits them; without, whatever is typed. Room for
    // the longest text of the limit's characters, or of kNumberRoomLength.
    void PatternField(QLineEdit* box, const char* pattern, int typing_limit = 0);

  private:
    PageHost& host_;
    int index_;
    FocusHandlers* focus_;
};

}  // namespace kova
