// The translation unit that precompiles the headers the test programs share.
