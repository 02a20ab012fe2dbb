/*
 * Starts the editor and returns its result as the exit status.
 */
#include "quiltrix.h"

int main() { return quiltrix::EditorMain(); }
