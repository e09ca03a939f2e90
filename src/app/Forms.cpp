// The registry instance and its named accessors.
#include "app/Forms.h"

#include "app/CloseDowns.h"

#include "startup/frmLoad.h"
#include "tray/frmMenu.h"

Forms::Forms() { toolkit::Form::SetAfterUnload(&app::EndWhenNothingIsLeft); }

Forms forms;

frmMenu& Forms::MenuWindow() { return get<frmMenu>(); }
frmLoad& Forms::StartupWindow() { return get<frmLoad>(); }
