// The ANSI unit: the SAUCE record of ANSI art files (zANSI_Sauce.h).
#pragma once

#include "zANSI_Sauce.h"
