#include "payroll/premiums/premium_lines.h"
