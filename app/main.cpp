// The escape command: the desktop window or a headless play-through.
int main() { return 0; }
