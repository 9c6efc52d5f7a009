#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QPainter>
#include <QTimer>
#include <QTreeView>

#include "../design/design_test_kit.h"
#include "forms_test_kit.h"
#include "kova_win/forms/qt_translations.h"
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

// The size, type and date columns of Qt's own file dialog are wide enough for their texts in Qt's
// locale.
TEST(WindowServices, FileDialogColumnsFitTheirTexts) {
    test_app();
    QFileDialog dialog(nullptr, QString(), QString(), QtFilterOf(QStringLiteral("ﾃﾞｰﾀ ﾌｧｲﾙ (*.msj)|*.msj")));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const QFontMetrics fm(view->font());
    const QString type = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    const QString date =
        QLocale::system().toString(QDateTime(QDate(2026, 12, 12), QTime(22, 37, 26)), QLocale::ShortFormat);
    const QString size = QLocale::system().formattedDataSize(2470);
    const int name_width = view->header()->sectionSize(0);
    FitFileDialogColumns(dialog);
    EXPECT_GT(view->header()->sectionSize(1), fm.horizontalAdvance(size));
    EXPECT_GT(view->header()->sectionSize(2), fm.horizontalAdvance(type));
    EXPECT_GT(view->header()->sectionSize(3), fm.horizontalAdvance(date));
    EXPECT_EQ(view->header()->sectionSize(0), name_width);
    // The places of the side bar keep their whole names.
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    ASSERT_GT(sidebar->model()->rowCount(), 0);
    for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
        const QString place = sidebar->model()->index(row, 0).data().toString();
        EXPECT_GT(sidebar->minimumWidth(),
                  QFontMetrics(sidebar->font()).horizontalAdvance(place) + sidebar->iconSize().width())
            << place.toStdString();
    }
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
