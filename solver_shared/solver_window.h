#pragma once
// What both solver windows do alike: the window switch to the other solver
// window, the usage box, the About window, and emptying or writing their
// boxes and labels. Each window keeps only its own handlers and solve.
#include <span>
#include <string>

#include "app/forms/default_instance.h"
#include "app/forms/form.h"

namespace solver {

class SolverWindow : public forms::Form {
protected:
    using Form::Form;

    // Sets each control's text, in the order given.
    void Write(std::span<const wchar_t* const> controls, std::span<const std::wstring> texts);
    // Empties each control, in the order given.
    void Clear(std::span<const wchar_t* const> controls);

    // The window switch: the other solver window comes up afresh before this
    // one goes, so a solver window is loaded at every moment.
    template <class OtherWindow>
    void SwitchTo() {
        forms::DefaultInstance<OtherWindow>::Get().Show();
        Unload();
    }

    // The usage box: OK and Cancel under the title 帮助; the answer is not used.
    static void ShowUsage(const wchar_t* usage);
    // Shows the About window beside this one.
    static void ShowAbout();
};

}  // namespace solver
