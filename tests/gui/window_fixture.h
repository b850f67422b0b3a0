#pragma once
// Fixtures that give each test freshly loaded program windows and leave none
// behind, and the controls of both solver windows that the tests read and
// write.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "about/form3.h"
#include "app/forms/default_instance.h"
#include "linear/form1.h"
#include "quadratic/form2.h"
#include "tests/gui/gui_support.h"

namespace gui_test {

// The coefficient boxes in reading order, and the result labels in the order
// the compute handler writes them.
inline constexpr std::array<const wchar_t*, 6> kLinearBoxes{L"Text1", L"Text2", L"Text3", L"Text4", L"Text5", L"Text6"};
inline constexpr std::array<const wchar_t*, 6> kLinearResults{L"Label10", L"Label11", L"Label13",
                                                              L"Label14", L"Label15", L"Label16"};
inline constexpr std::array<const wchar_t*, 3> kQuadraticBoxes{L"T1", L"T2", L"T3"};
inline constexpr std::array<const wchar_t*, 6> kQuadraticResults{L"L5", L"L6", L"L1", L"L2", L"L3", L"L4"};

// What six result labels show.
using Texts = std::array<std::wstring, 6>;

inline Texts TextsOf(const forms::Form& form, const std::array<const wchar_t*, 6>& labels) {
    Texts shown;
    for (std::size_t i = 0; i < labels.size(); ++i) shown[i] = form.Text(labels[i]);
    return shown;
}

// Sets the boxes' texts directly: no keys, and the focus stays where it is.
inline void SetBoxes(forms::Form& form, std::span<const wchar_t* const> boxes,
                     std::span<const wchar_t* const> values) {
    for (std::size_t i = 0; i < boxes.size() && i < values.size(); ++i) form.SetText(boxes[i], values[i]);
}

// Unloads every window of the program that is loaded, and throws away what
// that queued (the event loop's WM_QUIT included).
inline void UnloadEverything() {
    if (forms::DefaultInstance<Form1>::Exists()) forms::DefaultInstance<Form1>::Get().Unload();
    if (forms::DefaultInstance<Form2>::Exists()) forms::DefaultInstance<Form2>::Get().Unload();
    if (forms::DefaultInstance<Form3>::Exists()) forms::DefaultInstance<Form3>::Get().Unload();
    DrainQueue();
}

// Unloads every window, then loads and shows one window afresh and waits
// until it is active and idle.
template <class FormClass>
FormClass& ShowFresh() {
    UnloadEverything();
    auto& form = forms::DefaultInstance<FormClass>::Get();
    form.Show();
    EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == form.Window(); }));
    PumpUntilIdle();
    return form;
}

// For the tables that run through both solver windows.
inline forms::Form& OpenLinear() { return ShowFresh<Form1>(); }
inline forms::Form& OpenQuadratic() { return ShowFresh<Form2>(); }

template <class FormClass>
struct SolverControls;
template <>
struct SolverControls<Form1> {
    static constexpr const auto& boxes = kLinearBoxes;
    static constexpr const auto& results = kLinearResults;
};
template <>
struct SolverControls<Form2> {
    static constexpr const auto& boxes = kQuadraticBoxes;
    static constexpr const auto& results = kQuadraticResults;
};

template <class FormClass>
class FreshWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ShowFresh<FormClass>(); }
    void TearDown() override { UnloadEverything(); }

    static FormClass& form() { return forms::DefaultInstance<FormClass>::Get(); }
    static HWND control(const wchar_t* name) { return form().Control(name); }
    static std::wstring text(const wchar_t* name) { return form().Text(name); }

    // Types into a box as a user does: focus it, then keys.
    static void TypeInto(const wchar_t* box, const std::wstring& value) {
        ::SetFocus(control(box));
        ::SendMessageW(control(box), EM_SETSEL, 0, -1);
        TypeText(value);
    }
    // Types each coefficient into its box, in reading order.
    template <std::size_t N>
    static void TypeCoefficients(const std::array<const wchar_t*, N>& values) {
        static_assert(N == SolverControls<FormClass>::boxes.size());
        for (std::size_t i = 0; i < N; ++i) TypeInto(SolverControls<FormClass>::boxes[i], values[i]);
    }
    static Texts Results() { return TextsOf(form(), SolverControls<FormClass>::results); }
    static void Click(const wchar_t* button) { ClickCentre(control(button)); }
};

using Form1Test = FreshWindowTest<Form1>;
using Form2Test = FreshWindowTest<Form2>;

}  // namespace gui_test
