#include "platform/number_items.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using kova::read_padded_real_item;
using kova::read_real_item;
using kova::read_whole_item;
using kova::split_number_line;

struct Split {
    std::string line;
    int count;
    std::vector<std::string> items;  // empty: the line is refused
};

TEST(NumberItems, ALineSplitsIntoExactlyItsItemsWithBlanksOnlyBeforeAnItemAndAfterTheLast) {
    const Split cases[] = {
        {"1,2,3", 3, {"1", "2", "3"}},
        {" 1,\t2,  3 \t", 3, {"1", "2", "3"}},
        {"-0.5", 1, {"-0.5"}},
        {"1 ,2", 2, {}},                                      // a blank before ","
        {"1,2,3", 2, {}},                                     // an item too many
        {"1,2", 3, {}},                                       // an item too few
        {"1,2,", 2, {}},                                      // a "," at the end
        {"1,,3", 3, {}},                                      // an empty item
        {"", 1, {}},                                          // no item at all
        {"  ", 1, {}},                                        // blanks only
        {"1 2", 1, {}},                                       // a blank inside an item
        {std::string("1\0", 2), 1, {std::string("1\0", 2)}},  // a NUL is no blank: the item holds it
    };
    for (const Split& c : cases) {
        SCOPED_TRACE("\"" + c.line + "\" as " + std::to_string(c.count));
        std::string_view items[kova::kMostLineItems];
        const bool split = split_number_line(c.line, c.count, items);
        ASSERT_EQ(split, !c.items.empty());
        for (std::size_t k = 0; k < c.items.size(); ++k) EXPECT_EQ(items[k], c.items[k]);
    }
}

TEST(NumberItems, AWholeNumberIsASignAndDigitsWithinSixteenBits) {
    const std::pair<std::string, int> read[] = {
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"0007", 7},
        {"32767", 32767},
        {"-32768", -32768},
        {"000000000000000000001", 1},
    };
    for (const auto& [text, value] : read) {
        int v = 99;
        EXPECT_TRUE(read_whole_item(text, v)) << text;
        EXPECT_EQ(v, value) << text;
    }
    const std::string refused[] = {"",
                                   "-",
                                   "+-1",
                                   "2.5",
                                   "2.0",
                                   "2E0",
                                   "1e2",
                                   "32768",
                                   "-32769",
                                   "4294967298",
                                   "99999999999999999999",
                                   " 1",
                                   "1 ",
                                   "0x10",
                                   std::string("3\0", 2)};
    for (const std::string& text : refused) {
        int v = 99;
        EXPECT_FALSE(read_whole_item(text, v)) << text;
        EXPECT_EQ(v, 99) << text;
    }
}

TEST(NumberItems, ANumberIsAPlainDecimalOrExponentFormWithAFiniteValue) {
    const std::pair<std::string, double> read[] = {
        {"10.1", 10.1},     {".5", 0.5},    {"-.25", -0.25},
        {"5.", 5.0},        {"+2", 2.0},    {"1E-05", 1e-05},
        {"1.5e+07", 1.5e7}, {"100", 100.0}, {"4.94065645841247E-324", 4.94065645841247E-324},
        {"0e-999", 0.0},
    };
    for (const auto& [text, value] : read) {
        double v = 99;
        EXPECT_TRUE(read_real_item(text, v)) << text;
        EXPECT_EQ(v, value) << text;
    }
    // "D" marks an exponent only in the files of another program; a value that underflows to zero was
    // never written as such.
    const std::string refused[] = {
        "",       ".",   "-",   "+-1",  "1e",  "e5", "1.01D1", "1E+",  "1e400",
        "1e-400", "nan", "inf", "0x10", "1,5", " 1", "1 ",     "1..2", std::string("0.") + '\0' + "5"};
    for (const std::string& text : refused) {
        double v = 99;
        EXPECT_FALSE(read_real_item(text, v)) << text;
        EXPECT_EQ(v, 99) << text;
    }
}

// Every number read gives, bit for bit, the double the standard library reads from its text (the sign of
// zero included): short and long digit runs, fractions, exponents near the powers of ten a double holds
// exactly and past them, and the "D" exponent of a padded item.
TEST(NumberItems, ANumberReadsBitForBitAsTheStandardLibraryReadsIt) {
    std::mt19937 random(20261216);
    const auto digits = [&](int most) {
        std::string d;
        const int count = std::uniform_int_distribution<int>(0, most)(random);
        for (int k = 0; k < count; ++k) d += static_cast<char>('0' + random() % 10);
        return d;
    };
    const auto bits = [](double v) {
        std::uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    std::vector<std::string> texts = {"9007199254740992",    "9007199254740993", "9007199254740991.0",
                                      "900719925474099.3",   "1e22",             "1e23",
                                      "123456789012345e-22", "1e-22",            "-0",
                                      "-0.000e5",            "0.1",              "2.5E+22",
                                      "00000000000000000000000000012.5"};
    for (int n = 0; n < 200000; ++n) {
        std::string t = random() % 4 == 0 ? "-" : random() % 8 == 0 ? "+" : "";
        const std::string whole = digits(random() % 3 == 0 ? 20 : 6);
        std::string fraction;
        if (random() % 2) fraction.append(1, '.').append(digits(random() % 3 == 0 ? 20 : 6));
        if (whole.empty() && fraction.size() < 2) continue;
        t.append(whole).append(fraction);
        if (random() % 3 == 0) {
            t += random() % 2 ? 'e' : 'E';
            if (random() % 2) t += random() % 2 ? '-' : '+';
            const int power = std::uniform_int_distribution<int>(0, 30)(random) * (random() % 10 == 0 ? 11 : 1);
            t.append(std::to_string(power));
        }
        texts.push_back(t);
    }
    int read = 0;
    for (const std::string& text : texts) {
        const std::string_view plain = text[0] == '+' ? std::string_view(text).substr(1) : text;
        double expected = 0;
        const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), expected);
        const bool valid = r.ec == std::errc() && r.ptr == plain.data() + plain.size() && std::isfinite(expected);
        double v = 99;
        ASSERT_EQ(read_real_item(text, v), valid) << text;
        if (!valid) continue;
        ++read;
        ASSERT_EQ(bits(v), bits(expected)) << text;
        std::string d = text;
        for (char& c : d)
            if (c == 'e' || c == 'E') c = 'D';
        double padded = 99;
        ASSERT_TRUE(read_padded_real_item(" " + d, padded)) << d;
        ASSERT_EQ(bits(padded), bits(expected)) << d;
    }
    EXPECT_GT(read, 150000);
}

// The same form for an item read on its own: blanks around it, and "D" marking the exponent too.
TEST(NumberItems, APaddedNumberMayHaveBlanksAroundItAndADExponent) {
    const std::pair<std::string, double> read[] = {
        {" 42 ", 42.0}, {"\t-.5", -0.5}, {"1D2", 100.0}, {"+1.5d-1 ", 0.15}, {"1.5E+07", 1.5e7},
    };
    for (const auto& [text, value] : read) {
        double v = 99;
        EXPECT_TRUE(read_padded_real_item(text, v)) << text;
        EXPECT_EQ(v, value) << text;
    }
    const std::string refused[] = {"", "  ", "1 2", "1D", "D2", "1e-400", "1D400", "nan", "1,5", " 1\r"};
    for (const std::string& text : refused) {
        double v = 99;
        EXPECT_FALSE(read_padded_real_item(text, v)) << text;
        EXPECT_EQ(v, 99) << text;
    }
}

}  // namespace

namespace {

// The one rounding of a typed or read number to a whole number of the files: the N value typed on the
// bearing-layer page, a whole number of the design files and the stamp of the eccentric-load data.
TEST(NumberItems, NearestWholeNumberSendsHalvesToTheEvenNeighbourWithinSixteenBits) {
    struct Case {
        double value;
        bool kept;
        int whole;
    };
    const Case cases[] = {
        {2.5, true, 2},
        {3.5, true, 4},
        {-0.5, true, 0},
        {-2.5, true, -2},
        {2.4999, true, 2},
        {32767.4, true, 32767},
        {-32768.5, true, -32768},
        {32767.5, false, 0},
        {-32768.6, false, 0},
        {1e300, false, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {-std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const Case& c : cases) {
        int whole = 77;
        EXPECT_EQ(kova::nearest_whole_number(c.value, whole), c.kept) << c.value;
        EXPECT_EQ(whole, c.kept ? c.whole : 77) << c.value << ": a refused value leaves the number as it was";
    }
}

}  // namespace
