// Entry point of the client. The client application does not exist yet, so
// the program only reports its version.
#include <cstdio>

int main() {
  std::printf("Vaelorn %s\n", VAELORN_VERSION);
  return 0;
}
