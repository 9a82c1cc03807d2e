#include "stage/playspace/PlayspaceManager.h"
