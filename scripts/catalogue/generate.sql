-- A large catalogue from the demo one, one chunk of at most 5,000 rows per run of this
-- block (make-tabdef repeats it with a commit after each, since the blobs a transaction
-- makes slow it down as they pile up). Row COD_MNU = k + 1 copies demo row
-- mod(k, demo) + 1 with a variant caption, locator and map for round k / demo; the
-- demo rows are the ones with an action number below 10,000. make-tabdef puts the
-- wanted row count in place of @ROWS@.
set term ^ ;
execute block as
  declare rows_wanted integer = @ROWS@;
  declare demo integer;
  declare have integer;
  declare chunk_end integer;
  declare round_no integer;
  declare variant varchar(30);
begin
  select count(*) from MENUS where IDACAO_MNU < 10000 into :demo;
  delete from MENUS where COD_MNU > :rows_wanted;
  select count(*) from MENUS into :have;
  chunk_end = minvalue(rows_wanted, have + 5000);
  while (have < chunk_end) do
  begin
    round_no = have / demo;
    variant = decode(mod(round_no, 10),
      0, 'Exercício Anterior', 1, 'Consolidado', 2, 'Por Secretaria', 3, 'Simplificado',
      4, 'Detalhado', 5, 'Anual', 6, 'Mensal', 7, 'Analítico', 8, 'Sintético', 'Por Fonte de Recurso');
    insert into MENUS
      select :have + 1,
             MODULO_MNU,
             substring(DESCRMENU_MNU || ' - ' || :variant || ' ' || :round_no from 1 for 70),
             IDACAO_MNU + :round_no * 10000,
             ACAOMENU_MNU,
             IDMENU_MNU,
             LOCALIZADOR_MNU || ' > ' || :variant,
             IMAGEM_MNU,
             MAPA_MNU || ascii_char(10) || 'Variante: ' || :variant || ' (' || :round_no || ')'
        from MENUS
       where COD_MNU = mod(:have, :demo) + 1;
    have = have + 1;
  end
end^
set term ; ^
commit;
