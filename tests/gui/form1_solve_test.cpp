// 确定 end to end through the real window: type, click, read the labels.
#include <array>

#include "tests/gui/window_fixture.h"

namespace gui_test {
namespace {

constexpr std::array kBoxes{L"Text1", L"Text2", L"Text3", L"Text4", L"Text5", L"Text6"};
constexpr std::array kResults{L"Label10", L"Label11", L"Label13", L"Label14", L"Label15", L"Label16"};

class Form1SolveTest : public Form1Test {
protected:
    void TypeSystem(const std::array<const wchar_t*, 6>& values) {
        for (std::size_t i = 0; i < kBoxes.size(); ++i) TypeInto(kBoxes[i], values[i]);
    }
    std::array<std::wstring, 6> Results() {
        std::array<std::wstring, 6> shown;
        for (std::size_t i = 0; i < kResults.size(); ++i) shown[i] = text(kResults[i]);
        return shown;
    }
};

using Texts = std::array<std::wstring, 6>;

TEST_F(Form1SolveTest, SolvesAndWritesDecimalsAndUnreducedFractions) {
    MessageBoxRecorder boxes;
    TypeSystem({L"3", L"1", L"2", L"1", L"2", L"2"});
    Click(L"Command1");
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_EQ(Results(), (Texts{L"0.4", L"0.8", L"-2", L"-5", L"4", L"5"}));
    // A second press with the same boxes writes the same texts.
    Click(L"Command1");
    EXPECT_EQ(Results(), (Texts{L"0.4", L"0.8", L"-2", L"-5", L"4", L"5"}));
    EXPECT_EQ(text(L"Text1"), L"3");
}

TEST_F(Form1SolveTest, InfinitelyManySolutionsLeaveEarlierResultsWhateverTheAnswer) {
    TypeSystem({L"1", L"1", L"3", L"1", L"-1", L"1"});
    Click(L"Command1");
    const Texts earlier{L"2", L"1", L"4", L"2", L"-2", L"-2"};
    ASSERT_EQ(Results(), earlier);
    TypeSystem({L"1", L"1", L"2", L"2", L"2", L"4"});
    for (const int answer : {IDYES, IDNO}) {
        MessageBoxRecorder boxes(answer);
        Click(L"Command1");
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].prompt, L"有无数个解");
        EXPECT_EQ(boxes.requests()[0].style, 68u);
        EXPECT_EQ(boxes.requests()[0].title, L"提示");
        EXPECT_EQ(Results(), earlier);
    }
}

TEST_F(Form1SolveTest, ParallelLinesSayThereIsNoSolution) {
    MessageBoxRecorder boxes;
    TypeSystem({L"1", L"1", L"1", L"2", L"2", L"3"});
    Click(L"Command1");
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].prompt, L"方程组无解");
    EXPECT_EQ(boxes.requests()[0].style, 64u);
    EXPECT_EQ(Results(), Texts{});
}

TEST_F(Form1SolveTest, AnInvalidBoxIsReportedAndGetsTheFocusWithEverythingKept) {
    TypeSystem({L"1", L"1", L"3", L"1", L"-1", L"1"});
    Click(L"Command1");
    const Texts earlier = Results();
    TypeInto(L"Text4", L"abc");
    MessageBoxRecorder boxes;
    Click(L"Command1");
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].prompt, L"请输入有效的数字。");
    EXPECT_EQ(boxes.requests()[0].style, 48u);
    EXPECT_EQ(boxes.requests()[0].title, L"提示");
    EXPECT_EQ(::GetFocus(), control(L"Text4"));
    DWORD start = 0, end = 0;
    ::SendMessageW(control(L"Text4"), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);
    EXPECT_EQ(text(L"Text4"), L"abc");
    EXPECT_EQ(Results(), earlier);
}

TEST_F(Form1SolveTest, EmptyBoxesAndOutOfRangeValuesAreReported) {
    struct Case {
        std::array<const wchar_t*, 6> values;
        const wchar_t* message;
        const wchar_t* focus;
    };
    const std::array<Case, 3> cases{{
        {{L"", L"", L"", L"", L"", L""}, L"请输入有效的数字。", L"Text1"},
        {{L"1", L"1E+39", L"1", L"1", L"1", L"1"}, L"数值超出范围。", L"Text2"},
        {{L"1E+20", L"1", L"1", L"1", L"1E+20", L"1"}, L"计算结果超出范围。", nullptr},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.message)));
        TypeSystem(c.values);
        ::SetFocus(control(L"Text6"));
        MessageBoxRecorder boxes;
        Click(L"Command1");
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].prompt, c.message);
        EXPECT_EQ(Results(), Texts{});
        if (c.focus) {
            EXPECT_EQ(::GetFocus(), control(c.focus));
        }
    }
}

}  // namespace
}  // namespace gui_test
