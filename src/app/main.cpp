#include <cstdio>

int main() {
    std::puts("viewcount");
    return 0;
}
