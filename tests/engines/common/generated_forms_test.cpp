/*
 * Tests the writers of generated print forms. TableForm and TextForm each write a form file under
 * their given name in the current folder and, when given a print description stream, append a "$0
 * name" line to it. A table form's file holds its name, a header whose first two numbers are the
 * row count and the column count, the column widths, and then each added row's layout, cell texts
 * and one or two flag lines. A text form's file holds its name, its number and its lines. A form
 * is completed by close() or by its destructor, but not when a failure ends the run first. The
 * last test sets form_text, used for printed cells, against data_text, used for data lines.
 */
#include "engines/common/generated_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "engines/common/engine_frame.h"
#include "engines/common/form_text.h"
#include "tests/engine_kit/engine_failure_kit.h"
#include "tests/engine_kit/engine_kit.h"

using namespace kova::engine;

namespace {
using namespace kova::test;

// Runs the writers with the temporary folder as the current folder; the print description goes to
// "TEST.PDT" there.
template <class Write>
void in_folder(const EngineFolder& folder, Write write) {
    // CurrentFolder makes the temporary folder current for this scope, so the print description
    // and the forms opened by bare names all land there.
    CurrentFolder current(folder);
    std::FILE* pdt = std::fopen("TEST.PDT", "wb");
    write(pdt);
    std::fclose(pdt);
}

TEST(TableForm, WritesNameSizeWidthsAndRowGroupsAndIsNamedInThePrintDescription) {
    EngineFolder folder;
    in_folder(folder, [](std::FILE* pdt) {
        std::fputs("before\r\n", pdt);
        // Six widths give the header its column count of 6; its first number, 4, is the count of
        // rows added before close.
        TableForm form(pdt, "M_FRKV_A.PFM", {4, 18, 12, 18, 10, 14});
        form.add_row("3,3,3,@,3,3", cp932("No,名 称,重 量  W$SV$Z,@,作用長さ,M$SWV$Z"),
                     "1011,1011,1011,@,1011,1011");
        form.add_row("3,3,3,@,3,3", cp932(",,(KN/m),@,x(m),(kN･m/m)"), "1110,1110,1110,@,1110,1110");
        // A row given two flag lines writes both, in order, after its cell texts.
        form.add_row("3,2,1,@,1,1",
                     form_text("%2d, %-16s,%8.3f ,@,%8.3f ,%12.3f ", 1, "A", 12.5, -3.25, -40.625),
                     "1010,1010,1010,@,1010,1010", "1110,1110,1110,@,1110,1110");
        form.add_row("3,@,1,@,3,1", cp932("計") + form_text(",@,%10.3f ,@,,%12.3f ,", 12.5, -40.625),
                     "1111,@,1111,@,1111,1111");
        EXPECT_EQ(form.rows(), 4);
        form.close();
    });
    // The form's reference goes after what the description already held, ending in CRLF.
    EXPECT_EQ(folder.read("TEST.PDT"), "before\r\n$0  M_FRKV_A.PFM\r\n");
    std::string expected = cp932_lines({
        "M_FRKV_A.PFM",
        "4,6,0,1",
        "4,18,12,18,10,14",
        "3,3,3,@,3,3",
        "No,名 称,重 量  W$SV$Z,@,作用長さ,M$SWV$Z",
        "1011,1011,1011,@,1011,1011",
        "3,3,3,@,3,3",
        ",,(KN/m),@,x(m),(kN･m/m)",
        "1110,1110,1110,@,1110,1110",
        "3,2,1,@,1,1",
        // the cell texts keep their blanks, leading and trailing
        " 1, A               ,  12.500 ,@,  -3.250 ,     -40.625 ",
        "1010,1010,1010,@,1010,1010",
        "1110,1110,1110,@,1110,1110",
        "3,@,1,@,3,1",
        "計,@,    12.500 ,@,,     -40.625 ,",
        "1111,@,1111,@,1111,1111",
    });
    EXPECT_TRUE(same_bytes(folder.read("M_FRKV_A.PFM"), expected));
}

TEST(TableForm, CountsOnlyTheRowsWrittenAndReplacesAnOldFile) {
    EngineFolder folder;
    folder.put("T.PFM", std::string(3000, 'x'));
    in_folder(folder, [](std::FILE*) {
        // With a null description stream, no reference line is written anywhere.
        TableForm form(nullptr, "T.PFM", {9, 22});
        form.add_row("2,@", cp932("見出し,@"), "0100,@");
    });  // closed by its destructor
    // The header counts the single row added, and nothing of the 3000-byte old file remains.
    EXPECT_EQ(folder.read("T.PFM"), cp932_lines({"T.PFM", "1,2,0,1", "9,22", "2,@", "見出し,@", "0100,@"}));
}

TEST(TextForm, WritesNameNumberAndLinesWithALeadingEmptyLine) {
    EngineFolder folder;
    in_folder(folder, [](std::FILE* pdt) {
        TextForm form(pdt, "FRKNI_03.PFM", 2);
        form.line("");
        form.line(cp932("《ブロック         》 浮力は作用しない"));
        form.close();
        // A text form given no lines and closed by its destructor still writes its name and
        // number.
        TextForm bare(nullptr, "M_X.PFM", 4);
    });
    EXPECT_EQ(folder.read("TEST.PDT"), "$0  FRKNI_03.PFM\r\n");
    EXPECT_TRUE(same_bytes(folder.read("FRKNI_03.PFM"),
                           cp932_lines({"FRKNI_03.PFM", "2", "", "《ブロック         》 浮力は作用しない"})));
    EXPECT_EQ(folder.read("M_X.PFM"), "M_X.PFM\r\n4\r\n");
}

TEST(GeneratedForms, AFormThatCannotBeCreatedFailsTheRunNamingIt) {
    EngineFolder folder;
    CurrentFolder current(folder);
    // The box names the path as it was given, followed by the system's reason.
    EXPECT_EQ(failure_of([] { TableForm form(nullptr, "NO_SUCH_DIR/T.PFM", {4}); }).box(),
              "error: NO_SUCH_DIR/T.PFM が作成できません。\\n(No such file or directory)");
}

TEST(GeneratedForms, AFormLeftOpenByAFailureKeepsWhatItHadAndIsNotCompleted) {
    EngineFolder folder;
    CurrentFolder current(folder);
    failure_of([] {
        TableForm form(nullptr, "M_T.PFM", {4, 8});
        form.add_row("1,1", "a,b", "1111,1111");
        engine_fatal("stop");
    });
    // Only the name line written at creation is left; the header and the row added are never
    // written.
    EXPECT_EQ(folder.read("M_T.PFM"), "M_T.PFM\r\n");
}

}  // namespace

namespace kova::engine {
namespace {

// A printed cell drops the minus sign of a value that prints as zero; a line of a data file that other
// programs read keeps printf's text as it is.
TEST(FormText, APrintedZeroHasNoMinusSignADataLineKeepsIt) {
    EXPECT_EQ(form_text(",%1.3lf,%1.3lf", -0.0, -0.0004), ",0.000,0.000");
    // The same values keep printf's minus sign through data_text.
    EXPECT_EQ(data_text(",%1.3lf,%1.3lf", -0.0, -0.0004), ",-0.000,-0.000");
    EXPECT_EQ(form_text("%8.3f", -2.5), data_text("%8.3f", -2.5));
    // Long text is not cut short: all 600 characters pass through whole.
    EXPECT_EQ(data_text("%s", std::string(600, 'a').c_str()), std::string(600, 'a'));
}

}  // namespace
}  // namespace kova::engine
