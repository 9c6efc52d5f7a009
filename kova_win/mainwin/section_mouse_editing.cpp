// The section view's mouse editors in the main window: a click on the picture outside the zoom modes
// goes to the editor of the visible page, which reaches the pages' mode buttons, dialogs and fields
// through this host.
#include <QAbstractButton>

#include "kova_win/mainwin/main_window.h"
#include "kova_win/pages/dimension_line_page.h"
#include "kova_win/pages/earth_pressure_page.h"
#include "kova_win/pages/improved_body_page.h"
#include "kova_win/pages/superstructure_page.h"
#include "kova_win/view/section_mouse_dispatch.h"

namespace kova {

namespace {

// The index of the first chosen button of buttons[0 .. count - 1], -1 none.
template <class Buttons>
int chosen(const Buttons& buttons, int count) {
    for (int i = 0; i < count && i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i] && buttons[i]->isChecked()) return i;
    return -1;
}

class MainWindowEditorHost : public SectionEditorHost {
  public:
    explicit MainWindowEditorHost(Form1& form) : f_(form) {}

    DesignData& design() override { return f_.design(); }
    SectionViewState& view() override { return f_.section_state; }
    SectionEditState& edit_state() override { return f_.edit_state(); }
    UserPrompt& prompt() override { return f_.prompt(); }
    void SetStatusText(const std::string& text) override { f_.SetStatusText(QString::fromStdString(text)); }
    void RepaintSection() override { f_.RepaintSection(); }

    int ChosenMode(int page) override {
        switch (page) {
            case kWallBlockPage:
                return chosen(f_.superstructure_page->opt_gm3, 6);
            case kImprovedBodyPage:
                return chosen(f_.improved_body_page->opt_gm6, 4);
            case kDimensionLinePage:
                return chosen(f_.dimension_line_page->opt_gm12, 4);
            case kEarthPressurePage:
                return chosen(f_.earth_pressure_page->opt_gm4, 3);  // (3) and (4) choose the seabed
            default:
                return -1;
        }
    }

    void ShowModePrompt(int page) override {
        const int mode = ChosenMode(page);
        if (mode < 0) return;
        if (page == kWallBlockPage) f_.superstructure_page->opt_gm3_GotFocus(mode);
        if (page == kImprovedBodyPage) f_.improved_body_page->opt_gm6_GotFocus(mode);
    }

    void ShowBlockDialog(BlockDialog which) override {
        switch (which) {
            case BlockDialog::Polygon:
                f_.superstructure_page->ShowWallBlockDialog(0);
                break;
            case BlockDialog::Rectangle:
                f_.superstructure_page->ShowWallBlockDialog(1);
                break;
            case BlockDialog::ImprovedSoil:
                f_.improved_body_page->ShowImprovedSoilDialog();
                break;
        }
    }

    ImprovedBodyFields ImprovedBodyValues() override {
        const auto& txt = f_.improved_body_page->txt_gm6;
        return {ReadNumber(txt[0]), ReadNumber(txt[1]), ReadNumber(txt[2]), ReadNumber(txt[3]),
                ReadNumber(txt[4])};
    }

    void ShowActionPointNumber(int n) override {
        EarthPressurePage* page = f_.earth_pressure_page;
        page->lbl_gm4[0]->setCaption(FormatPattern(n, "###0"));
        // Its change event runs only for a new caption; the fields must show the point all the same.
        page->lbl_gm4_Change(0);
    }

  private:
    Form1& f_;
};

}  // namespace

void Form1::pic_gm_EditorMouseDown(int button, int, float x, float y) {
    InputPage* shown = tab_gm[tab_no];
    if (!shown || !ShownFlag(shown)) return;
    MainWindowEditorHost host(*this);
    SectionMouseDown(host, tab_no, shown->currentIndex(), button, x, y);
}

}  // namespace kova
