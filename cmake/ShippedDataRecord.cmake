# cmake -DFILE=<staged file> -DRECORD=<record> -P ShippedDataRecord.cmake
# Records the SHA-256 of a shipped file as the build staged it, for the check after the tests.
file(SHA256 "${FILE}" hash)
file(WRITE "${RECORD}" "${hash}\n")
