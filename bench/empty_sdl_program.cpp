// The yardstick for start-up: a program that starts SDL and quits at once.
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(0) != 0) return 1;
    SDL_Quit();
    return 0;
}
