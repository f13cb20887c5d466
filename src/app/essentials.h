#pragma once

/// Throws, naming the file, if an index or a table is missing or broken. The game can go on without a picture or a
/// sound, but not without these.
void RequireEssentials();
