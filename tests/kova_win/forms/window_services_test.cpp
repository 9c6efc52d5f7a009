#include <gtest/gtest.h>

#include "../design/design_test_kit.h"
#include "forms_test_kit.h"
#include "kova_win/forms/qt_window_services.h"
#include "kova_win/forms/scripted_window_services.h"

namespace kova::test {
namespace {

TEST(WindowServices, FiltersOfTheOldFormBecomeQtFilters) {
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

}  // namespace
}  // namespace kova::test
