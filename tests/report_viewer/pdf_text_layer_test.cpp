// The text layer of a PDF: the characters of its ToUnicode maps told as the reports print them, written
// back in place.
#include "report_viewer/pdf_text_layer.h"

#include <gtest/gtest.h>

#include <string>

namespace kova::report {
namespace {

// Radicals and the tab as the characters printed with their glyphs; every other code as it is.
char16_t printed(char16_t code) {
    switch (code) {
        case 0x2F1F:
            return 0x571F;  // 土
        case 0x2F54:
            return 0x6C34;  // 水
        case 0x2F12:
            return 0x529B;  // 力
        case 0x0009:
            return 0x0020;
        default:
            return code;
    }
}

TEST(PdfTextLayer, EachGlyphOfTheMapsIsToldTheCharacterPrinted) {
    const std::string head = "12 0 obj\n<< /Length 300 >>\nstream\nbegincmap\n";
    std::string pdf = head +
                      "3 beginbfrange\n"
                      "<0000> <0000> <0000>\n"
                      "<0001> <0006> [<2F1F> <5727> <0009> <2f54> <2F12C> <2F12> ]\n"
                      "<0007> <0007> <2F1F>\n"
                      "<0008> <0011> <2F10>\n"
                      "endbfrange\n"
                      "1 beginbfchar\n"
                      "<0012> <2F54>\n"
                      "endbfchar\n"
                      "endcmap\nendstream\nendobj\n"
                      "<2F1F> outside a map\n";
    const std::string expected = head +
                                 "3 beginbfrange\n"
                                 "<0000> <0000> <0000>\n"
                                 "<0001> <0006> [<571F> <5727> <0020> <6C34> <2F12C> <529B> ]\n"
                                 "<0007> <0007> <571F>\n"
                                 // a run of consecutive characters is kept as written
                                 "<0008> <0011> <2F10>\n"
                                 "endbfrange\n"
                                 "1 beginbfchar\n"
                                 "<0012> <6C34>\n"
                                 "endbfchar\n"
                                 "endcmap\nendstream\nendobj\n"
                                 "<2F1F> outside a map\n";
    correct_text_layer(pdf, printed);
    EXPECT_EQ(pdf, expected);
}

TEST(PdfTextLayer, AFileWithoutMapsOrWithAnUnendedOneIsLeftAsItIs) {
    for (const std::string& original :
         {std::string("%PDF-1.4\n<2F1F>\n"), std::string("1 beginbfrange\n<0001> <0001> <2F1F>\n"),
          std::string("1 beginbfchar\n<0001> <2F1F"), std::string()}) {
        std::string pdf = original;
        correct_text_layer(pdf, printed);
        EXPECT_EQ(pdf, original);
    }
}

}  // namespace
}  // namespace kova::report
