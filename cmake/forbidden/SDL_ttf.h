// Stands in for <SDL_ttf.h> in every layer above the platform: the game, its scenes and the app
// reach this library only through src/platform, so including it here fails the build.
#error "<SDL_ttf.h> is included outside src/platform: go through a src/platform service instead"
