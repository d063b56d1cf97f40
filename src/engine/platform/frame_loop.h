#pragma once

namespace engine {

class Application;
class Window;

/// Runs a launched application in real time until the director ends. It sleeps between frames and
/// draws nothing while the window is hidden.
void runFrameLoop(Window& window, Application& application);

}  // namespace engine
