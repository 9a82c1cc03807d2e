#include "collaboration/NetworkDirector.h"
