// The countdown window's alert actions.
#include "countdown/frmTimer.h"

void frmTimer::Command1() {}
void frmTimer::Command2() {}
void frmTimer::Command3() {}
void frmTimer::AlertIt() {}
void frmTimer::ShellTrayModifyTip() {}
