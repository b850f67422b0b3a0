#pragma once
// The About window: the maker's logo in a window without border or title
// bar; a click anywhere in it closes it.
#include "app/forms/form.h"

class Form3 : public forms::Form {
public:
    Form3();

private:
    void Paint(HDC dc) override;
    bool PaintsWholeClientArea() const override { return true; }

    void Form_Click();

    static const forms::ClickHandler<Form3> kClickHandlers[1];
};
