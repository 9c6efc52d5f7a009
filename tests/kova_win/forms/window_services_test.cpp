#include <gtest/gtest.h>

#include <QDialog>
#include <QPainter>
#include <QTimer>

#include "../design/design_test_kit.h"
#include "forms_test_kit.h"
#include "kova_win/forms/qt_window_services.h"
#include "tests/kova_win/forms/scripted_window_services.h"

namespace kova::test {
namespace {

TEST(WindowServices, BarSeparatedFiltersBecomeQtFilters) {
    EXPECT_EQ(QtFilterOf(QStringLiteral("ﾃﾞｰﾀ ﾌｧｲﾙ (*.msj)|*.msj|重力式係船岸ﾃﾞｰﾀ ﾌｧｲﾙ (*.tj2)|*.tj2")),
              QStringLiteral("ﾃﾞｰﾀ ﾌｧｲﾙ (*.msj) (*.msj *.MSJ);;重力式係船岸ﾃﾞｰﾀ ﾌｧｲﾙ (*.tj2) (*.tj2 *.TJ2)"));
    EXPECT_EQ(QtFilterOf(QStringLiteral("ﾃｷｽﾄ ﾌｧｲﾙ (*.txt)|*.txt")),
              QStringLiteral("ﾃｷｽﾄ ﾌｧｲﾙ (*.txt) (*.txt *.TXT)"));
}

TEST(WindowServices, SettingsStoresKeepTheirValues) {
    test_app();
    TempFolder folder;
    const QString ini = QString::fromStdString((folder / "settings.ini").string());
    MemorySettingsStore memory;
    {
        QtSettingsStore file(ini);
        for (SettingsStore* s : std::initializer_list<SettingsStore*>{&file, &memory}) {
            EXPECT_EQ(s->get("Recent Files", "RecentFile1"), QString());
            s->put("Recent Files", "RecentFile2", "/b.msj");
            s->put("Recent Files", "RecentFile1", "/a/パス.msj");
            s->put("Other", "x", "1");
            EXPECT_EQ(s->get("Recent Files", "RecentFile1"), QStringLiteral("/a/パス.msj"));
        }
        EXPECT_EQ(memory.keys("Recent Files"), (QStringList{"RecentFile2", "RecentFile1"}));
    }
    QtSettingsStore again(ini);  // read back from the file
    EXPECT_EQ(again.get("Recent Files", "RecentFile1"), QStringLiteral("/a/パス.msj"));
    EXPECT_EQ(again.keys("Recent Files"), (QStringList{"RecentFile1", "RecentFile2"}));
}

// A picture that paints all of its area, as the section view does, and counts the times it is drawn.
class CountingPicture : public QWidget {
  public:
    explicit CountingPicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::black);
    }
};

// A picture drawn only when asked shows what changed under a modal dialog once the dialog is gone, as
// when the dialog uncovers it: the block dialogs change the design and leave the redraw to this.
TEST(WindowServices, AClosedModalDialogLeavesItsOwnerDrawnAfresh) {
    test_app();
    QWidget owner;
    owner.resize(300, 200);
    auto* frame = new QWidget(&owner);
    frame->setGeometry(0, 0, 300, 200);
    auto* picture = new CountingPicture(frame);
    picture->setGeometry(10, 10, 200, 150);
    owner.show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    const int before = picture->paints;
    ASSERT_GT(before, 0);

    QDialog dialog(&owner);
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    QtDialogRunner runner;
    EXPECT_EQ(runner.exec(dialog), QDialog::Accepted);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_GT(picture->paints, before);
}

}  // namespace
}  // namespace kova::test
