#pragma once
// The platform's system bars around the question screen in focus mode. A desktop window has
// none to hide, so the app's own does nothing; tests record what is asked.

namespace morvik {

enum class SystemUiMode { edgeToEdge, immersiveSticky };

class SystemUi {
 public:
  virtual ~SystemUi() = default;
  virtual void setEnabledSystemUIMode(SystemUiMode mode) = 0;
};

SystemUi& appSystemUi();
void setAppSystemUi(SystemUi* systemUi);

}  // namespace morvik
