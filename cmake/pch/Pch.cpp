// The precompiled headers' own targets need a source to compile; the headers are the point.
