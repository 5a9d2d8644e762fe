// The voice interface has no code of its own; this unit carries its signals.
#include "ui/voice/voice.h"
