#include <cstdio>

int main() {
    std::puts("qx-client: not yet wired");
    return 0;
}
