// The countdown window.
#include "countdown/frmTimer.h"

frmTimer::frmTimer() {}
void frmTimer::Form_Load() {}
void frmTimer::Form_Unload() {}
void frmTimer::Load_Click() {}
void frmTimer::Colors() {}
void frmTimer::dColors() {}
void frmTimer::ontop() {}
void frmTimer::normal() {}
void frmTimer::cmdStartTimer() {}
void frmTimer::cmdStopTimer() {}
void frmTimer::StartTimer(int16_t) {}
void frmTimer::StopTimer() {}
void frmTimer::TopMost(int) {}
void frmTimer::ShellAdd() {}
void frmTimer::tmrDisplayTime_Timer() {}
void frmTimer::Label_MouseDown(int) {}
