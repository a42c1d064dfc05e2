// Stands in for <SDL2/SDL_mixer.h> in every layer above the platform: the game, its scenes and the app
// reach this library only through src/platform, so including it here fails the build.
#error "<SDL2/SDL_mixer.h> is included outside src/platform: go through a src/platform service instead"
