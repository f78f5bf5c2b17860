// Gives every layer a source file, so that its target exists whatever its folder holds.
