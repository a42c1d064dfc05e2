// Compiled with the game layer's include path by the layers.forbidden_include test, which
// expects it to fail: game code reaches the save file only through src/platform.
#include <sqlite3.h>

int probe() {
    return SQLITE_OK;
}
