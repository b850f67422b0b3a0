#pragma once
// Fixtures that give each test freshly loaded program windows and leave none
// behind.
#include <gtest/gtest.h>

#include "about/form3.h"
#include "app/forms/default_instance.h"
#include "tests/gui/gui_support.h"
#include "linear/form1.h"
#include "quadratic/form2.h"

namespace gui_test {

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
    static void Click(const wchar_t* button) { ClickCentre(control(button)); }
};

using Form1Test = FreshWindowTest<Form1>;
using Form2Test = FreshWindowTest<Form2>;

}  // namespace gui_test
