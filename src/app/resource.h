// Resource identifiers shared by Keldmark.rc and the code that loads the resources.
#pragma once

#define IDI_KELDMARK 1
