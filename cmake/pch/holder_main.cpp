// Holds a precompiled header for the programs that reuse it (cmake/PrecompiledHeaders.cmake).
int main()
{
    return 0;
}
