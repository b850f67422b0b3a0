#pragma once
// A freshly loaded linear-system window for each test.
#include <gtest/gtest.h>

#include "app/default_instance.h"
#include "gui_support.h"
#include "linear/form1.h"

namespace gui_test {

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        DrainQueue();
        form().Unload();
        form().Show();
        ASSERT_TRUE(PumpUntil([this] { return ::GetForegroundWindow() == form().Window(); }));
        PumpUntilIdle();
    }
    void TearDown() override {
        form().Unload();
        DrainQueue();
    }

    static Form1& form() { return forms::DefaultInstance<Form1>::Get(); }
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

}  // namespace gui_test
