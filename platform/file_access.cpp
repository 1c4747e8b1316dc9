// placeholder until this file's module is written
