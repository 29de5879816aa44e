# The synthesiser stands alone: the standard library only.
