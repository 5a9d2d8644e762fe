#include "ui/financial/field_group_editor.h"
