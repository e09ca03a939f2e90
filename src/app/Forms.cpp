// The registry instance and its named accessors.
#include "app/Forms.h"

#include "startup/frmLoad.h"
#include "tray/frmMenu.h"

Forms forms;

frmMenu& Forms::menu() { return get<frmMenu>(); }
frmLoad& Forms::load() { return get<frmLoad>(); }
