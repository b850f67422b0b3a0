/*
 * Helpers both solver windows share: writing or emptying named controls through Form's SetText,
 * and showing the usage box or Form3's default instance.
 */
#include "solver_shared/solver_window.h"

#include "about/form3.h"
#include "app/forms/message_box.h"

namespace solver {

void SolverWindow::Write(std::span<const wchar_t* const> controls, std::span<const std::wstring> texts) {
    // Stops at the shorter span; surplus controls or texts are left alone.
    for (std::size_t i = 0; i < controls.size() && i < texts.size(); ++i) SetText(controls[i], texts[i]);
}

void SolverWindow::Clear(std::span<const wchar_t* const> controls) {
    for (const wchar_t* control : controls) SetText(control, L"");
}

void SolverWindow::ShowUsage(const wchar_t* usage) { forms::MsgBox(usage, forms::kOkCancel, L"帮助"); }

void SolverWindow::ShowAbout() { forms::DefaultInstance<Form3>::Get().Show(); }

}  // namespace solver
