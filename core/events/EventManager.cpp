#include "core/events/EventManager.h"
