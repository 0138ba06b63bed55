#pragma once

class Engine;
class Renderer;
class Window;

// Plays the game at 60 steps a second, drawing after each what has changed, until the window is closed, the
// program is told to end or the engine has failed (see Engine::Failure). While the window is minimised the
// game stands still.
void RunMainLoop(Engine& engine, Window& window, Renderer& renderer);
